#pragma once
// The garage controller. Only its process-wide mode and pending-confirmation word exist
// so far; the garage screen fills the rest.

class ConfigurarCarros {
public:
    static int modoActual;
    // 0 nothing pending, 1 a change is pending, 2 the confirmation is open.
    static int MensajeConfirma;
    static void restablecer();
};
