// The skill table's tool: it dumps the table that the game loaded, reads the designers' sheet back in through the
// importer, and writes the definition file of the UI texts' keys.
#pragma once

#include "engine/scene/component.h"

namespace hexwatch {

class Button;
class csvWriter;

class WritersTool : public Component {
 public:
  Handle<Button> dump_button;
  Handle<Button> import_button;
  Handle<Button> define_button;
  FIELDS(dump_button, import_button, define_button)

 protected:
  void OnCreate() override;

 private:
  csvWriter& Importer();
  void Dump();
  void Import();
  void Define();

  Handle<GameObject> importer_;
};

}  // namespace hexwatch
