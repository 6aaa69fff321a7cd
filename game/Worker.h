#pragma once
// Base of the game's background jobs. The owner starts a thread on Run(); the job prepares in Begin(),
// then DoWork() runs until the job asks itself (or is asked) to stop. The main thread polls Stopped()
// and takes the result over once it is true: the job writes nothing after setting it.
#include "framework/WorkerLoop.h"

namespace ZedovIrod {

class Worker : public Tolvik::WorkerLoop {};

}  // namespace ZedovIrod
