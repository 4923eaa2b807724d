// Menucam: the menu scene's camera. It always faces its look target, and swings over to the garage's view.
#pragma once

#include "platform/core/object.h"

namespace ib {

/// Beside the Camera, below an object that carries its position.
class Menucam : public Component {
public:
    /// Its first child marks where the camera starts.
    Ref<Object> Camposcontainer;
    Ref<Object> Lookobj;
    /// Where the camera and the look target go for the garage.
    Ref<Object> upgradeobj, Lookobjmovepos;
    bool Isinupgrade = false;

    void Setupgradeposition();
    /// Only the look target returns; the camera stays where it is.
    void Resetposition();

private:
    void created() override;
    void lateUpdate() override { object().lookAt(Lookobj->position()); }

    Vec3 initiallookpos{};
};

} // namespace ib
