#pragma once
// The window side's way of yielding to the event loop a number of times: the counts the generator
// uses (600 for a status pause, 900 for each half of a toolbar press) would pass unseen on a
// current machine, so the yields are spread over a moment just long enough to see: about 30 ms
// for a status pause and 60 ms for a press, so that a click on Build (two press pauses and seven
// status pauses) takes about a third of a second. A few hundred yields or fewer take no time.
class EventPacer {
public:
    static constexpr int MaxMilliseconds = 60;
    // Yields below this count take no time; each 10 more take a millisecond.
    static constexpr int FreeYields = 300;
    static constexpr int YieldsPerMillisecond = 10;

    // How long 'times' yields take.
    static int Milliseconds(int times);
    // Processes pending events, then keeps the event loop running for Milliseconds(times).
    static void Run(int times);
};
