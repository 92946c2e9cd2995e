#pragma once
// The saved record of one parachoques item (level and lock). On the race screen the same class is
// the behaviour of the power-up.

class parachoques {
public:
    int nivel = 0;
    bool bloqueado = true;
};
