# Willow: a married couple at war over broth, with the bowl between them.
story 1

chapter 0
backdrop 6
narrator: Nine days down the road, the willows began.
backdrop 1
narrator: The town's noodle shop had a chalk line across the floor, the counter and one customer.
Qing right: Welcome! You'll want the clear broth. Step this side.
Hong left: They'll want the red. Look at them, they're alive.
Tao right: Actually, we've come about a blue bowl.
Qing left: The old lady's? She left it to me.
Hong right: She left it to us. So it's on the line.
Tao left: Could I just peek underneath?
Qing right: Lift it, and you'll tip it to his side.
Wen left: Forgive me. Are you two acquainted?
Hong: Married. Thirty years in June.
backdrop 7
Dun left: Nice town. Loud.
backdrop 2
Tao right: They're short of a cook. On both sides.
Wen: Tao, no. One does not take employment in a war.
Tao: It's only soup. How bad can it be?
narrator hide: Somebody had chalked a line down the middle of the cabbage.

chapter 1
backdrop 1
narrator: Wen was given charge of the treaty. It ran to forty pages.
Wen left: The well is hers on odd days. The ladder is his from the fourth rung up.
Dun right: Where do I stand?
Wen: You are wider than either territory. Technically you are an invasion.
Qing right: Big fellow, tell my husband his steam is on my side.
Dun left: Your steam's on her side.
Hong right: Tell my wife she may have it. It's the only flavour she'll get.
Dun: He says it's a present.
Qing: Does he? Well. Tell him it's a bit much.
Dun: She says thanks.
narrator dim: Uncle Hong went pink, and chopped the same onion twice.
Tao right: Dun, that isn't what they said.
Dun: Too many words. Kept the middle.
Wen right: That is the worst translation I ever heard, and I fear it is correct.
Tao left: They don't hate each other one bit. So what happened?
narrator hide: In the middle of the shop stood a table for two, thick with dust.

chapter 2
backdrop 2
narrator: Auntie Qing began her broth four hours before the sun.
Qing left: Never let it boil. One bubble, then a think, then another bubble.
Tao right: It looks like water.
Qing: Taste it.
Tao: Oh! There's a whole chicken hiding in there!
Qing: Clear broth can't tell lies. Whatever you did, it shows.
Tao: Is that what you told Granny?
Qing: She had three bowls, very slowly, with her eyes shut. As if learning it by heart.
Tao: Granny never shuts her eyes. She thinks things get up to mischief.
Qing: Skim, girl. You're letting it cloud.
Tao: Auntie, why the chalk?
Qing: Seven years ago I made that man a birthday bowl. Two days, it took me.
Tao: And he didn't like it?
Qing: He put chilli in it. Before tasting it.
narrator dim: Tao, being a cook, had to sit down.
Tao: Seven years seems about right.

chapter 3
backdrop 2
narrator: Uncle Hong made his broth at noon, like a man putting out a fire with another fire.
Hong left: Nine kinds of chilli! Stand back, it spits at strangers!
Wen right: My spectacles are weeping. I did not know they could.
Hong: Red broth hides nothing, lad. It just says it all at once.
Tao right: It's wonderful. I can't feel my ears. Uncle, about that birthday...
Hong: Ah. She told you.
Tao: Before tasting it!
Hong: I had tasted it. I'd been down in the night with a spoon.
Tao: Then why the chilli?
Hong: It was so good I knew I'd cry. With the whole street watching.
Wen: And you required something to blame.
Hong: A man can cry at chilli. It's allowed.
Tao: Why ever didn't you tell her?
Hong: I was working up to it. Then she bought the chalk.
Dun right: Seven years.
Hong: I'm nearly ready.

chapter 4
backdrop 1
narrator: Tao decided that all it needed was a little push.
Tao left: Auntie, there's a note for you! From nobody I know!
Qing right: "O moon of the stockpot, thy servant is remiss." Who's this?
Wen left aside: It is rather fine, though I say it myself.
Tao right: I think it's from Uncle Hong.
Qing left: Hong thinks "remiss" is a kind of turnip.
Hong right: Who's writing to my wife? Who's calling her a moon?
Qing: Somebody with manners, evidently.
Hong: I'll boil him! What does he look like?
Wen: Tall, I heard. Very tall. Lives far away.
narrator dim: By evening there were two chalk lines, with a ditch between.
Tao: I pushed, and it fell over.
Dun left: Like the door.
Tao: You can't cook somebody else's sorry, can you?
Dun: No. Can warm the plate.

chapter 5
backdrop 7
narrator: A gilded sedan chair had been hiding behind a willow for some days.
Jin right: Madam! I hear that you are tired of half a shop. I shall buy it.
Qing left: Which half?
Jin: The half with the bowl. Five hundred coins, and a villa far from your husband.
Qing: How far?
Jin: You would never hear him again.
narrator dim: Across the line, the chopping stopped.
Tao left: Auntie, you wouldn't!
Qing right: No more singing at the onions. No more sneezing. It would be very quiet.
Jin left: As the grave! I have brought a pen.
Qing: I'll answer on market day. Unless anybody has anything to say.
Hong left: I... That is... It looks like rain.
Qing: Market day, then.
Jin: Splendid. And a bowl of noodles, purely to value the property.
Wen right: Five days. He has taken seven years to reach the weather.
narrator hide: Uncle Hong did not sing at the onions that night.

chapter 6
backdrop 3
narrator: Wen woke at midnight with a terrible thought about arithmetic.
Wen left: Tao. We make sixty bowls of clear broth a day, and sell fifty-nine.
Tao right: It's the middle of the night.
Wen: It has been fifty-nine for seven years. There is a thief!
narrator dim: They hid behind Dun, who was pretending to be a cupboard.
narrator: A figure crept in, wiped its feet, and stepped over the line.
Hong right aside: Hello, my beauty. A touch more ginger today. She's been worrying.
Tao left: Uncle Hong!
Hong: I'm sleepwalking!
Wen: With a spoon?
Hong: Every night. It's the only way I hear how her day went.
Tao: You can tell all that from the broth?
Hong: It can't tell lies. She's been sad since Tuesday.
Dun left: Tell her.
Hong: Tomorrow. Or there's always the day after.
narrator hide: He washed the bowl, and put it back exactly where it had been.

chapter 7
backdrop 3
narrator: The next night, Wen had the same thought from the other side.
Wen left: Tao. The red broth is also fifty-nine.
Tao right: Oh, you're joking.
Dun left: Cupboard again?
narrator dim: At two o'clock came small footsteps, and a small, stifled gasp.
Qing right aside: Hoo. Hah. Oh, that dreadful man. Just one more spoonful.
Tao left: Good evening, Auntie.
Qing: I am inspecting it for mice.
Wen: Your nose is running, madam.
Qing: He's left out the ninth chilli. He only does that when he's frightened.
Tao: You don't want that villa at all.
Qing: What would I do in a villa? I want him to ask me to stay.
Tao: You could just stay.
Qing: After all that chalk? I have my pride. It's in the treaty.
Wen: Page nineteen, I am afraid.
narrator hide: Tao lay awake, looking up at a crack in the roof, and began to smile.

chapter 8
backdrop 7
narrator: On market day, for once, Uncle Hong was right. It rained.
Tao left: Dun, those loose tiles over the middle. You could take them down to mend.
Dun right: Now? It's pouring.
Tao: Very slowly.
backdrop 1
Jin right: Sign here, madam, for everything on your side of the... Where is the line?
narrator dim: The line was leaving by the front door, in a thin white stream.
Wen left: No boundary, no halves. I regret that the property cannot be identified.
Qing right: Hong, fetch the chalk.
Hong left: No.
Qing: What did you say?
Hong: I'd already tasted it! It was the best thing I ever ate! I was going to cry!
Qing: You're crying now.
Hong: Yes! And there's no chilli in it! Don't go to the villa!
Qing: You great turnip. Who do you think leaves the spoon out?
Jin left: Is nobody going to sell me anything?
Dun: Umbrella. Two coins.
narrator hide: Nobody ever did find the chalk. Dun's pocket was white for a week.

chapter 9
backdrop goods 6
narrator: The table for two had been dusted. On it stood one bowl of noodles.
backdrop 1
Qing left: Clear broth, with a spoonful of red on top.
Hong right: We're calling it the Armistice.
Tao left: It's quiet, and then it hugs you. Can I have the recipe?
Qing right: You've had it for weeks. Your granny said, "A girl will come. Teach her."
Tao: She knew I'd follow?
Hong: She said you'd be late, and interfere.
backdrop goods 3
narrator: Together, they turned the blue bowl over.
backdrop 7
Tao: It says "do".
Wen right: "Tao, do". An imperative! Do what? Do sums? Do wrap up?
Dun left: Do lunch.
Qing: She went on to the Ferry. Asked who made the best braised pork.
Tao: That's a funny way to look for salt.
Hong: Take some chilli for the road. In case you need to cry.
Tao: Thank you, Uncle. I think I'll just do it.
narrator hide: Behind them, two people began arguing happily about who had started it.
