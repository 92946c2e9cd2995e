#pragma once
// The race's sounds that belong to no one object: the crash that ends it, the whoosh of
// traffic passed close on either side (heard on that side), and the result's sting, under
// which the music dips.
#include "platform/audio/Audio.h"
#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class sonidosCarrera : public Component {
public:
    std::shared_ptr<AudioClip> choque, rozon, victoria, derrota;
    std::string grupo = "volumenMaster/volumenSFX";
    // The music's source, dipped under the sting.
    AudioSource* musica = nullptr;
    // Traffic this close beside the car, as it passes, is a near miss.
    float distanciaRozon = 4.5f;
    // How far the music dips under the sting, as a share of its volume.
    float nivelBajoSting = 0.25f;
    // Seconds from the end of the race to the sting.
    float esperaSting = 0.8f;
    // Whether the race was won, for the sting (reaching the end alive, unless told otherwise).
    std::function<bool()> gano;
    // A race that can end by a wreck.
    bool conChoque = true;

    void update() override;

private:
    bool terminada_ = false;
    bool resultado_ = false;
    float terminadaEn_ = 0;
    float finSting_ = -1;
    float volumenMusica_ = 1;
    // Each car's distance ahead of the player last frame.
    std::unordered_map<const GameObject*, float> delante_;
    // Kept between frames so the walk allocates nothing once it has room.
    std::unordered_map<const GameObject*, float> ahora_;
    std::vector<GameObject*> trafico_;
};
