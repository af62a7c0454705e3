#pragma once
// Test-only: the message boxes' automatic answer chosen by the environment.

// Reads KV_MSGBOX_AUTOANSWER ("enter", "escape", "close", "ok", "yes", "no" or "cancel", any case)
// and sets it with ZuCustomMessageBox::setAutoAnswer; an unknown value closes the boxes.
// Returns false and changes nothing when the variable is unset or empty.
bool setMsgBoxAutoAnswerFromEnvironment();
