// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class QWidget;

// Progress shown on the taskbar entry of one window, on a scale of 0 to 1000.
// The platform's implementation is picked in CMake; it is silently inert where the
// platform offers no such display.
class TaskbarProgress
{
public:
    virtual ~TaskbarProgress() = default;

    // Shows the progress; the first call makes the display visible.
    virtual void setValue(int value) = 0;
    // Takes the progress display away.
    virtual void setNoProgress() = 0;
    // Draws the user's attention to the window until it is activated.
    virtual void flash() = 0;

    static std::unique_ptr<TaskbarProgress> create(QWidget *window);

protected:
    TaskbarProgress() = default;
    TaskbarProgress(const TaskbarProgress &) = delete;
    TaskbarProgress &operator=(const TaskbarProgress &) = delete;
};
