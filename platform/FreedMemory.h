#pragma once
// Gives the pages the heap holds free back to the system, where the C library
// can (glibc keeps freed pages resident until asked). Costs a walk of the heap:
// call it when the program goes still, not per frame.
void ReturnFreedMemory();
