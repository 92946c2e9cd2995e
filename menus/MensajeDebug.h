#pragma once
// A label for developer messages.
#include "platform/core/Component.h"

#include <string>

class Label;

class MensajeDebug : public Component {
public:
    Label* DebugText = nullptr;
    void SetDebugText(const std::string& text);
    // Replaces the label with the text and a line break; it does not append.
    void SetDebugTextLog(const std::string& text);

    static void expose(Operations<MensajeDebug>& ops) {
        ops.add("SetDebugText", &MensajeDebug::SetDebugText)
            .add("SetDebugTextLog", &MensajeDebug::SetDebugTextLog);
    }
};
