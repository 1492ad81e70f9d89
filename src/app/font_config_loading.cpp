/*
 * Runs FcInit on a thread of its own and hands that thread to the caller.
 */
#include "app/font_config_loading.hpp"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace orrivane {

std::jthread StartFontConfigLoading() {
    try {
        return std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace orrivane
