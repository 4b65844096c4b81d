/*
 * Makes the whole process ignore SIGPIPE and SIGXFSZ instead of ending on them.
 */
#include "run/ProcessGuards.h"

#include <signal.h>

namespace fluvane {

void IgnoreWriteFailureSignals() {
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
}

}  // namespace fluvane
