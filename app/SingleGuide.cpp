/*
 * Decides whether this start runs the guide, and lets a running one answer later starts.
 * ChooseStart makes a claim in a private runtime directory and turns its outcome into a
 * TStartChoice. The claim object stays with the caller, who passes it to AnswerLaterStarts once
 * there is a window to bring forward.
 */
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
    // Exactly "1" counts; "yes", "true" or an empty value leave the usual check in place.
    return wanted != nullptr && std::string(wanted) == "1";
}

} // namespace

TStartChoice ChooseStart(std::unique_ptr<TSingleInstance>& instance)
{
    if (NewInstanceWanted())
        return scRun;
    std::string error;
    const std::string directory = PrivateRuntimeDirectory(ProgramIdentity::Program, error);
    if (directory.empty()) {
        // A failed check does not stop the guide: it runs without a claim, and `instance` stays
        // empty.
        Note("cannot check for a running copy: " + error);
        return scRun;
    }
    instance = std::make_unique<TSingleInstance>(directory, TSingleInstance::KeyFor(ProgramIdentity::Program));
    std::string note;
    switch (instance->Claim(note)) {
    case TSingleInstance::icFirst:
        return scRun;
    case TSingleInstance::icTookOver:
        Note(note);
        return scRun;
    case TSingleInstance::icHandedOver:
        instance.reset();
        return scHandedOver;
    case TSingleInstance::icRefused:
        Note(note + "; not starting another (end them, or start one on purpose with SETUP_GUIDE_NEW_INSTANCE=1)");
        instance.reset();
        return scRefused;
    case TSingleInstance::icUnchecked:
        // Leaves the switch for the shared ending below, which notes the reason, drops the claim
        // and runs the guide anyway.
        break;
    }
    Note(note);
    instance.reset();
    return scRun;
}

void AnswerLaterStarts(TSingleInstance* instance)
{
    // Null is a normal case: ChooseStart returns scRun without a claim when the check was skipped
    // or failed.
    if (instance == nullptr)
        return;
    std::string error;
    if (!instance->Listen(BringMainFormToFront, error))
        Note("later starts will open another copy: " + error);
}
