#pragma once

#include <memory>

// Base of plain objects with one instance, made on first use and kept until the process ends
// (scene loads do not touch it).
template <class T>
class Singleton {
  public:
    static T& Instance() {
        if (!instance) instance.reset(new T());
        return *instance;
    }
    static bool IsInitialized() { return instance != nullptr; }
    // Ends the instance, as the end of the process does (tests; the next use makes a new one).
    static void ResetForTests() { instance.reset(); }

  private:
    static inline std::unique_ptr<T> instance;
};
