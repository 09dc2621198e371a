#pragma once

#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"

namespace ironwake {

// The red badge that counts what waits behind a button. At zero it is not there.
class CountIndicator : public Component {
public:
    static void Fields(auto& self, auto&& field) {
        field("back", self._back);
        field("counter", self._counter);
    }

    void SetValue(int count);

protected:
    void Wake() override { SetValue(0); }

private:
    Ref<Image> _back;
    Ref<Label> _counter;
};

}  // namespace ironwake
