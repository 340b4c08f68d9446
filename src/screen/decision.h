#pragma once

namespace vk::screen {

// How a question the director may back out of ended; the callers go on
// only after GoOn.
enum class [[nodiscard]] Decision { GoOn, Cancelled };

}  // namespace vk::screen
