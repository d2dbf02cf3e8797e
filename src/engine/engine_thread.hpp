#pragma once

namespace engine {

// True on the thread that made the current engine, the one its frames run on; false elsewhere
// and while no engine exists. Callable from any thread.
bool OnEngineThread();

}  // namespace engine
