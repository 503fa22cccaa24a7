#pragma once

// The commands of the result view's lists and menu whose enabled state follows the selection.
enum class RstCommand {
    DeleteSw,    // "삭제" of the SW list (26809)
    DeletePc,    // "삭제" of the PC list (26810)
    Add,         // "추가" (26811)
    Search,      // "검색하기" (26806, 26642)
    DirectInput, // "직접입력" (26807)
    Copy,        // "복사" (26826)
    Paste,       // "붙여넣기" (26827)
};

// What the enabled states depend on: the view's mode, the rows selected in its upper list (the
// programs in SW view, the PCs in PC view) and in its lower list, and whether programs were copied.
struct RstSelectionState
{
    bool pcView = false;
    int upperSelected = 0;
    int lowerSelected = 0;
    bool copyHeld = false;
};

// Whether command is enabled in state. Copy always is (it acts in PC view only); so is paste in
// SW view, where it does nothing.
bool RstCommandEnabled(RstCommand command, const RstSelectionState &state);
