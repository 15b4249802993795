#pragma once

#include "forms/Program.h"
#include "forms/Window.h"

#include <functional>
#include <memory>

namespace forms {

// Where the game keeps one of its windows. The window is created, in its
// design state and with its load handler run, the first time something
// refers to it; asking whether it is open never creates it.
template <typename W>
class WindowSlot {
public:
    using Factory = std::function<std::unique_ptr<W>()>;

    WindowSlot(Program& program, Factory factory) : program_(program), factory_(std::move(factory)) {}

    W& operator()()
    {
        if (!isOpen()) {
            if (window_)
                program_.discard(std::move(window_));
            window_ = factory_();
            program_.open(*window_);
        }
        return *window_;
    }

    bool isOpen() const { return window_ && !window_->closed(); }
    W* ifOpen() const { return isOpen() ? window_.get() : nullptr; }

private:
    Program& program_;
    Factory factory_;
    std::unique_ptr<W> window_;
};

} // namespace forms
