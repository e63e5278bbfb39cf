#include "platform/os/Resources.h"

#include "platform/core/Backend.h"

namespace {
TBackendSlot<IResourceReader> gReader("Reading a resource");
}

void SetResourceReader(IResourceReader* reader)
{
    gReader.Install(reader);
}

std::string ReadResource(const std::string& path)
{
    return gReader.Get().Read(path);
}
