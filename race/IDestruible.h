#pragma once
// Something the kill volume under the road may finish off. A component implements it
// alongside Component; the volume finds it with getComponent<IDestruible>().
class IDestruible {
public:
    virtual ~IDestruible() = default;
    virtual void tomarDanio(int danio) = 0;
};
