#pragma once
// Brings the databases of an older program folder up to the present schema.
namespace tj {

void OppgraderDatabaser();

}  // namespace tj
