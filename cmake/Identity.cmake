# Who the program is, in one place: the version comes from project(), the rest is set here and
# reaches the code (app/Identity.h), the desktop entry, the metainfo, the manual page and the package.
set(SETUP_GUIDE_PROGRAM setup-guide)
set(SETUP_GUIDE_DISPLAY_NAME "VELUM-4 Setup Guide")
set(SETUP_GUIDE_ORGANISATION KORVEL)
set(SETUP_GUIDE_ORGANISATION_DOMAIN korvel.com)
# The desktop-file name, the AppStream id and the icon's name.
set(SETUP_GUIDE_APP_ID com.korvel.Velum4SetupGuide)
set(SETUP_GUIDE_PACKAGE velum4-setup-guide)
# The day this version was released: the metainfo and the package's changelog name it.
set(SETUP_GUIDE_RELEASE_DATE 2026-12-16)
# Where people report problems: the support line that the guide's own support window names.
set(SETUP_GUIDE_SUPPORT "KORVEL technical support, between 8 am and 5 pm Pacific Time at (555) 555-0147")
# Stand-ins under the reserved .example domain until the maker names its real web page and address.
set(SETUP_GUIDE_HOMEPAGE https://www.korvel.example/velum-4/setup-guide)
set(SETUP_GUIDE_MAINTAINER "KORVEL Technical Support <support@korvel.example>")
