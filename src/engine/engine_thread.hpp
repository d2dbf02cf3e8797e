#pragma once

namespace engine {

// True on the thread that made the current engine, the one its frames run on; false elsewhere
// and while no engine exists. Callable from any thread.
bool OnEngineThread();

// How many engines have been made in this process; a new engine changes it. Callable from any
// thread.
unsigned long long EnginesMade();

}  // namespace engine
