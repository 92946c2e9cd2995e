/*
 * Shows developer text in a label if one is set, each call replacing the last.
 */
#include "menus/MensajeDebug.h"

#include "platform/ui/Ui.h"

void MensajeDebug::SetDebugText(const std::string& text) {
    if (DebugText) DebugText->text = text;
}

void MensajeDebug::SetDebugTextLog(const std::string& text) {
    if (DebugText) DebugText->text = text + "\n";
}
