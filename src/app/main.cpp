#include "engine/core/Log.h"

int main() {
    engine::Log::Info("clashborn: nothing to run yet");
    return 0;
}
