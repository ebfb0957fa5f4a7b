#!/usr/bin/env bash
# Stands in for the script test host, with one way of going wrong at each allocation that the sweep
# fails, so that the sweep can be seen to tell each of them. The file argument is ignored.
nth=${VESK_FAIL_ALLOCATION:?}
report() {
    echo "allocations: 0 at start-up, 9 in all; failed 0 in the script heap, 1 in the budget, of which $1 did not reach the script"
}
case $nth in
0) report 0 ;;
1) echo "error: Lua Panic not enough memory" && kill -ABRT $$ ;;
2) kill -ABRT $$ ;;
3) echo "==1==ERROR: AddressSanitizer: heap-use-after-free" && report 0 && exit 1 ;;
4) sleep 600 ;;
5) echo "terminate called after throwing an instance of 'Vesk::Error'" && kill -ABRT $$ ;;
6) echo "terminate called without an active exception" && kill -ABRT $$ ;;
7) echo "warning: Box (Light): not enough memory" && report 1 && exit 1 ;;
8) echo "error: LuaObject PushThis Failed obj name Box" && report 0 && exit 1 ;;
*) echo "FAILED: a case that the failure reached" && report 0 && exit 1 ;;
esac
