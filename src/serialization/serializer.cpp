/*
 * Switches the mode of one shared serializer; Implementation returns a copy, so a serializer
 * already handed out keeps its mode.
 */
#include "serialization/serializer.h"

#include "base/globals.h"

namespace ironwake {

RecordSerializer Serializer::Implementation() {
    return Global<RecordSerializer>();
}

void Serializer::SetBinaryMode() {
    Global<RecordSerializer>().Mode = SerializerMode::Binary;
}

void Serializer::SetTextMode() {
    Global<RecordSerializer>().Mode = SerializerMode::Text;
}

}  // namespace ironwake
