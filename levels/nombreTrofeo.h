#pragma once
// The five trophies of a level, as the trophy pictures name them.
enum class nombreTrofeo { minPoderes = 0, minChoques = 1, maxChoques = 2, maxPoderes = 3, minMonedas = 4 };
