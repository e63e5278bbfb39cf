#include "platform/forms/Startup.h"

#include "platform/forms/ApplicationToolkit.h"

bool InitializeApplication(int& argc, char** argv, std::string& error)
{
    return ApplicationToolkit().Initialize(argc, argv, error);
}

bool InitializeWithoutDisplay(int& argc, char** argv, std::string& error)
{
    return ApplicationToolkit().InitializeWithoutDisplay(argc, argv, error);
}

void FinalizeApplication()
{
    ApplicationToolkit().Finalize();
}

double PrimaryDeviceScale()
{
    return ApplicationToolkit().PrimaryDeviceScale();
}
