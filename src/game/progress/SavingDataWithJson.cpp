/*
 * Turns a load fault into words that read on from the save file's path in a log line.
 */
#include "game/progress/SavingDataWithJson.h"

namespace game {

const char* SavingDataWithJson::Describe(LoadFault fault) {
    switch (fault) {
        case LoadFault::None:
            return "was read";
        case LoadFault::Missing:
            return "is missing";
        case LoadFault::Unreadable:
            return "cannot be read";
        case LoadFault::NotJson:
            return "is not valid JSON";
        case LoadFault::WrongShape:
            return "does not hold the expected record";
    }
    // Reached only by a value outside the enumeration, since every enumerator returns above.
    return "is damaged";
}

}  // namespace game
