#include "race/TerrenoCrear.h"
