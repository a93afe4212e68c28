// OpeningCaption: "A Game by Quorvant" fading out at the program's start; no input skips it.
#pragma once

#include "gameplay/LoopState.h"

class TextFx;

class OpeningCaption : public LoopState {
public:
    // The caption as a text effect of text's.
    explicit OpeningCaption(TextFx& text);

    // One pass: a step of the fade per 3 ms; over once it has faded.
    bool pass() override;
    void draw(BITMAP* frame) override;

private:
    TextFx& text_;
    int carry_ = 0;  // ticks not yet stepped
    bool fading_ = true;
};
