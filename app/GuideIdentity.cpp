#include "app/GuideIdentity.h"

#include "app/Identity.h"
#include "platform/core/Translation.h"

std::string GuideDisplayName()
{
    return Tr("ProgramIdentity", ProgramIdentity::DisplayName, "DisplayName");
}

TApplicationIdentity GuideIdentity()
{
    TApplicationIdentity identity;
    identity.Name = ProgramIdentity::Program;
    identity.Organisation = ProgramIdentity::Organisation;
    identity.OrganisationDomain = ProgramIdentity::OrganisationDomain;
    identity.Version = ProgramIdentity::Version;
    identity.DesktopFileName = ProgramIdentity::AppId;
    // Up to 128 pixels: each size is copied into every window's icon property, and larger
    // pictures come from the desktop entry's icon theme.
    for (const int size : {16, 24, 32, 48, 64, 128})
        identity.IconFiles.push_back(":/icons/setup-guide-" + std::to_string(size) + ".argb");
    return identity;
}
