#pragma once
// The small pictures of the three steering layouts the settings panel offers:
// "control_inclinar" (a phone leaning), "control_botones" (two lane arrows at the screen's
// sides) and "control_arrastrar" (a finger swiping sideways).
void registrarDibujosControles();
