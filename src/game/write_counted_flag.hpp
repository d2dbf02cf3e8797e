#pragma once

// A bool that counts its writes, so that a writer that clears it later can tell whether anybody
// wrote it in between.
class WriteCountedFlag {
  public:
    WriteCountedFlag() = default;
    WriteCountedFlag(bool value) : value_(value) {}  // NOLINT: reads and writes as a bool
    WriteCountedFlag& operator=(bool value) {
        value_ = value;
        ++writes_;
        return *this;
    }
    operator bool() const { return value_; }  // NOLINT
    unsigned writes() const { return writes_; }

  private:
    bool value_ = false;
    unsigned writes_ = 0;
};
