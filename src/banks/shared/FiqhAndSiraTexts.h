#pragma once

#include <string_view>

namespace banks::shared {

} // namespace banks::shared
