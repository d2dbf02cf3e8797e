#pragma once

#include <memory>
#include <optional>

#include "engine/engine.hpp"
#include "engine/ray.hpp"

namespace engine {

// A front end of the engine: what turns its frames into pixels and its devices into input. The
// host that runs the frame loop calls it around each frame (PumpEvents before StepFrame, Present
// after), so the simulation never learns which one runs and a frame costs nothing more with the
// null driver.
class VideoDriver {
  public:
    virtual ~VideoDriver() = default;

    // Whether frames become pixels. Pictures and glyphs are read only by a driver that draws.
    virtual bool drawsPixels() const = 0;
    // Hands what the devices did since the last call to the engine's input, for the next frame.
    // False once the player has closed the display.
    virtual bool PumpEvents(Engine& engine) = 0;
    // Draws the frame the engine has just stepped.
    virtual void Present(Engine& engine) = 0;
    // The part of the screen clear of what the device reserves (a notch, a camera cut-out, a
    // system bar), in screen pixels from the lower-left corner; nothing for the whole screen.
    virtual std::optional<Rect> safeArea() const { return std::nullopt; }
};

// A driver whose safe area a test sets, as a device with reserved bands would give it.
class SettableSafeArea : public VideoDriver {
  public:
    std::optional<Rect> safeArea() const override { return safeArea_; }
    void SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }

  private:
    std::optional<Rect> safeArea_;
};

// Draws nothing and reads no device: tests and headless runs.
class NullVideoDriver final : public SettableSafeArea {
  public:
    bool drawsPixels() const override { return false; }
    bool PumpEvents(Engine&) override { return true; }
    void Present(Engine&) override {}
};

// The engine's driver slot: the null driver until a host installs another. The driver is owned
// by the engine and goes with it.
class VideoSlot final : public EngineSubsystem {
  public:
    explicit VideoSlot(Engine&) {}

    VideoDriver& driver() { return *driver_; }
    // Installs `driver` in place of the current one (the null driver for nullptr).
    void Install(std::unique_ptr<VideoDriver> driver);

  private:
    std::unique_ptr<VideoDriver> driver_ = std::make_unique<NullVideoDriver>();
};

// The driver of the current engine.
class Video {
  public:
    static VideoDriver& Driver() { return Slot().driver(); }
    static void Install(std::unique_ptr<VideoDriver> driver) { Slot().Install(std::move(driver)); }

  private:
    static VideoSlot& Slot() { return Engine::Current().Subsystem<VideoSlot>(); }
};

}  // namespace engine
