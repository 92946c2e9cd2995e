#include "menus/DevFunctions.h"

#include "menus/MensajeDebug.h"

#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "platform/services/Prefs.h"

bool DevFunctions::habilitado() {
    return Prefs::getInt("desarrollador", 0) == 1;
}

bool DevFunctions::esperandoConfirmacion() const {
    // A negative armadoEn_ means not armed. Armed at 10 with a limit of 3, a tap at 13 still
    // confirms, while one at 13.5 arms again.
    return armadoEn_ >= 0 && Time::unscaledTime - armadoEn_ <= plazoConfirmacion;
}

void DevFunctions::OnClickClearAll() {
    if (!habilitado()) {
        decir("borrar todo necesita el ajuste de desarrollador");
        return;
    }
    if (!esperandoConfirmacion()) {
        armadoEn_ = Time::unscaledTime;
        decir("pulsa otra vez para borrar todos los datos guardados");
        return;
    }
    armadoEn_ = -1;
    Prefs::deleteAll();
    decir("datos guardados borrados");
}

void DevFunctions::decir(const std::string& texto) {
    Log::warn("DevFunctions", texto);
    if (mensaje) mensaje->SetDebugText(texto);
}
