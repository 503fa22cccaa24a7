/*
 * Decides from the view mode and the two selection counts, without touching a widget or the
 * result, whether a command may run.
 */
#include "console/documents/core/rst_command_states.h"

bool RstCommandEnabled(RstCommand command, const RstSelectionState &state)
{
    const bool oneUpper = state.upperSelected == 1;
    const bool anyLower = state.lowerSelected > 0;
    switch (command) {
    // Deleting from the lower list also needs exactly one upper row, since the lower list shows
    // the rows of that one.
    case RstCommand::DeleteSw:
        return state.pcView ? oneUpper && anyLower : state.upperSelected > 0;
    case RstCommand::DeletePc:
        return state.pcView ? state.upperSelected > 0 : oneUpper && anyLower;
    case RstCommand::Add:
        return state.pcView || oneUpper;
    case RstCommand::Search:
    case RstCommand::DirectInput:
        return !state.pcView || oneUpper;
    case RstCommand::Copy:
        return true;
    case RstCommand::Paste:
        return !state.pcView || state.copyHeld;
    }
    return false;
}
