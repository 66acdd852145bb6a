// ProcessState: the state the game keeps outside every scene for the whole process, put back
// as a fresh start of the program finds it.
#pragma once

namespace testing_support {

// Every fixture calls this before its engine is made and again after its engine has gone.
// The services go first and the event bus with its registry last: the reverse of the order
// in which a run of the game brings them into being.
void ResetProcessState();

} // namespace testing_support
