/*
 * Reads and writes the message directly in the label, so no second copy has to be kept in step.
 */
#include "ui/library/generic_status_message.h"

#include "engine/assets/component_type.h"
#include "engine/canvas/graphics/label.h"

namespace ironwake {

REGISTER_COMPONENT(GenericStatusMessage);

const std::string& GenericStatusMessage::Message() const {
    return _text->Text();
}

void GenericStatusMessage::SetMessage(std::string message) {
    _text->SetText(std::move(message));
}

}  // namespace ironwake
