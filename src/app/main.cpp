#include "Application.h"
#include "Startup.h"

int main(int argc, char** argv)
{
    tvx::app::Application app(argc, argv);
    return tvx::app::runTervenix(app);
}
