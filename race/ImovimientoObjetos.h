#pragma once
// Roadside things the clean-up volume behind the player may remove.
class ImovimientoObjetos {
public:
    virtual ~ImovimientoObjetos() = default;
    virtual void destruir() = 0;
};
