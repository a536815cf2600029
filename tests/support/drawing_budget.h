#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "driver/autopilot.h"
#include "driver/driver.h"

namespace ostrela {

// What a phone without a GPU can draw in a frame. Once watching, every sixth frame is drawn and the most that one
// of them took is kept, with a description of the moment when it came.
class DrawingBudgetWatch {
public:
    static constexpr int kMostTriangles = 20000;
    static constexpr int kMostDrawCalls = 120;
    static constexpr int kFramesPerSample = 6;

    DrawingBudgetWatch() = default;
    DrawingBudgetWatch(const DrawingBudgetWatch&) = delete;
    DrawingBudgetWatch& operator=(const DrawingBudgetWatch&) = delete;
    // Frames after it are not watched.
    ~DrawingBudgetWatch() {
        if (_driver) _driver->EachFrame({});
    }

    void Watch(Driver& driver) {
        _driver = &driver;
        driver.EachFrame([this, &driver] {
            if (++_frame % kFramesPerSample) return;
            const DrawStats stats = driver.Draw();
            if (stats.triangles > _most.triangles) _worst = DescribeState(driver);
            _most = {std::max(_most.triangles, stats.triangles), std::max(_most.drawCalls, stats.drawCalls)};
        });
    }

    void ExpectWithinBudget() const {
        EXPECT_LE(_most.triangles, kMostTriangles) << _worst;
        EXPECT_LE(_most.drawCalls, kMostDrawCalls);
        EXPECT_GT(_most.triangles, kMostTriangles / 2) << "the scenery is drawn";
    }

private:
    Driver* _driver = nullptr;
    int _frame = 0;
    DrawStats _most;
    std::string _worst;
};

}  // namespace ostrela
