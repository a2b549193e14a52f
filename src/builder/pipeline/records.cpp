/*
 * Reports a reading problem at the line of the field concerned, or at the node's own line if that
 * field is absent.
 */
#include "builder/pipeline/records.h"

namespace hexwatch {

void SourceReader::Complain(std::string problem) {
  const SourceNode* member = node_.IsMap() ? node_.Find(field) : nullptr;
  if (!field.empty()) problem = std::string(field) + ": " + problem;
  problems_.Report(member ? member->where : node_.where, std::move(problem));
}

}  // namespace hexwatch
