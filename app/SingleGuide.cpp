#include "app/SingleGuide.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Identity.h"
#include "platform/forms/ApplicationIdentity.h"
#include "platform/os/RuntimeDirectory.h"

namespace {

void Note(const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", ProgramIdentity::Program, text.c_str());
}

bool NewInstanceWanted()
{
    const char* wanted = std::getenv("SETUP_GUIDE_NEW_INSTANCE");
    return wanted != nullptr && std::string(wanted) == "1";
}

} // namespace

bool HandedToRunningGuide(std::unique_ptr<TSingleInstance>& instance)
{
    if (NewInstanceWanted())
        return false;
    std::string error;
    const std::string directory = PrivateRuntimeDirectory(ProgramIdentity::Program, error);
    if (directory.empty()) {
        Note("cannot check for a running copy: " + error);
        return false;
    }
    instance = std::make_unique<TSingleInstance>(directory, TSingleInstance::KeyFor(ProgramIdentity::Program));
    std::string note;
    switch (instance->Claim(note)) {
    case TSingleInstance::icFirst:
        return false;
    case TSingleInstance::icHandedOver:
        return true;
    case TSingleInstance::icUnchecked:
        break;
    }
    Note(note);
    instance.reset();
    return false;
}

void AnswerLaterStarts(TSingleInstance* instance)
{
    if (instance == nullptr)
        return;
    std::string error;
    if (!instance->Listen(BringMainFormToFront, error))
        Note("later starts will open another copy: " + error);
}
