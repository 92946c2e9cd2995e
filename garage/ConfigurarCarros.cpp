#include "garage/ConfigurarCarros.h"

#include "platform/core/ProcessState.h"
int ConfigurarCarros::modoActual = 0;
int ConfigurarCarros::MensajeConfirma = 0;

void ConfigurarCarros::restablecer() {
    modoActual = 0;
    MensajeConfirma = 0;
}

namespace {
[[maybe_unused]] const bool registrado = ProcessState::add({"ConfigurarCarros", &ConfigurarCarros::restablecer, {}});
} // namespace
