// Aggregate libraries need one source of their own.
namespace tarvo_build { int emptyUnit = 0; }
