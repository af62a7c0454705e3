// Keldrovane: ground configuration of the GNC flight controllers.
#include "kvstartup.h"

#ifdef KV_TEST_HOOKS
void kvInstallTestHooks();
#endif

int main(int argc, char** argv)
{
#ifdef KV_TEST_HOOKS
    return kvstartup::runProgram(argc, argv, &kvInstallTestHooks);
#else
    return kvstartup::runProgram(argc, argv);
#endif
}
