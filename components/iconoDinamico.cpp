#include "components/iconoDinamico.h"

#include "platform/services/Log.h"

void iconoDinamico::cambiarIcono(const std::string& icono) {
    const int cual = icono == "monedas" ? 0 : icono == "malos" ? 1 : icono == "jefes" ? 2 : -1;
    if (cual < 0 || !imagen) return;
    if (iconos.size() < 3) {
        if (!avisoIconos_)
            Log::warn("efectos", "iconoDinamico '" + objectName() + "': " + std::to_string(iconos.size()) +
                                     " icons, three needed; the picture stays");
        avisoIconos_ = true;
        return;
    }
    imagen->picture = iconos[static_cast<std::size_t>(cual)];
}
