#pragma once
// The window side's way of yielding to the event loop a number of times: the counts the generator
// uses (600 for a status pause, 900 for a toolbar press) would pass unseen on a current machine,
// so the yields are spread over a short moment that a person can see, at most MaxMilliseconds.
class EventPacer {
public:
    static constexpr int MaxMilliseconds = 120;
    static constexpr int YieldsPerMillisecond = 7; // 600 yields: about 85 ms

    // How long 'times' yields take.
    static int Milliseconds(int times);
    // Processes pending events, then keeps the event loop running for Milliseconds(times).
    static void Run(int times);
};
