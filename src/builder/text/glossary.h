// One name for each thing in each language. content/glossary.yaml gives, for each entry and language, the name to
// write and the other known forms that no text may write; a character's name is the roster's.
#pragma once

namespace hexwatch {

class Build;

// Fails, with file and line, where a text of content writes a form that the glossary refuses, and where a story line
// names a character in English but does not write that character's name as the roster does in Japanese or Chinese.
// The texts are those of text/, tables/, server/, cast/, skills/, the pictures.yaml files and drawings of art/, the
// pages and the scenarios.
void CheckGlossary(Build& build);

}  // namespace hexwatch
