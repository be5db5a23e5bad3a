#pragma once
// A benchmark that compares our layer with the espeak-ng program can run both on one processor:
// on a virtual machine the processors can differ in speed by half, which would decide the
// ratio. (Our layer then gets no second processor for its worker either: a fair or harder test.)
#include <sched.h>

#include <algorithm>

namespace banco {

// The calling thread, the threads it makes from now on (the engine's worker) and the programs
// it starts stay on the processor it runs on now.
inline void FijarEnUnProcesador() {
    cpu_set_t uno;
    CPU_ZERO(&uno);
    CPU_SET(std::max(0, sched_getcpu()), &uno);
    sched_setaffinity(0, sizeof uno, &uno);
}

}  // namespace banco
